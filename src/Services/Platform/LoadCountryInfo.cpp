/*
 * Asks a lookup service for the country on creation and stores the code in capitals for the rest
 * of the game to read.
 */
#include "Services/Platform/LoadCountryInfo.h"

#include "Data/DataManager.h"
#include "Engine/Core/Json.h"
#include "Engine/Host/Deployment.h"
#include "Framework/Core/GameLog.h"
#include "Services/Platform/Fetch.h"

REGISTER_COMPONENT(LoadCountryInfo);

void LoadCountryInfo::LoadCountry() {
    Fetch(this, Engine::Deployment::Text("CountryLookupBase") + "/geolocation", [](const Engine::HttpRequest& request) {
        // A failed lookup leaves `CountryCodeByIp` as it was.
        if (request.Failed())
            return;
        std::string code = Engine::Json::Parse(request.Body()).value_or(nullptr)["country"].AsString();
        if (code.empty())
            return GameLog::Error("LoadCountryInfo: the answer names no country: {:.200}", request.Body());

        // Makes "us" into "US". The parameter is unsigned because `toupper` is undefined for
        // negative characters.
        std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::toupper(c); });
        DataManager::CountryCodeByIp = code;
        GameLog::Debug("LoadCountryInfo:{},{}", request.Body(), code);
    });
}
