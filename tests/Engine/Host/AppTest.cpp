#include "Engine/Host/App.h"

#include "Engine/Core/Log.h"
#include "Engine/Host/Deployment.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

using namespace Engine;

TEST(App, ALaterAppOfTheProcessStartsFromTheDeploymentFileWithALogOfItsOwn) {
    const auto settings = [] {
        return std::pair(Deployment::Number("HouseAdSeconds"), Deployment::Int("HouseAdFill"));
    };
    const TempFolder folder;
    {
        const App first({.DataFolder = folder / "first", .Config = {"HouseAdFill=0"}});
        Deployment::Override("HouseAdSeconds", "0.5");
        EXPECT_EQ(settings(), std::pair(0.5, 0));
        Log::Fault("the first app's fault");
    }
    const App second({.DataFolder = folder / "second"});

    EXPECT_NE(settings().first, 0.5) << "the file's own";
    EXPECT_NE(settings().second, 0) << "the file's own";
    EXPECT_EQ(Log::FaultCount(), 0);
    EXPECT_THAT(Log::Recent(),
                testing::Not(testing::Contains(testing::Field(&Log::Line::Text, "the first app's fault"))));
}
