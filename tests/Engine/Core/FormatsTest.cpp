/*
 * Holds the JSON, date and encoding functions to fixed texts and round trips, each test standing
 * alone without an App.
 */
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Encoding.h"
#include "Engine/Core/Json.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Json, KeepsIntegersApartFromDecimalsAndMembersInOrder) {
    // The big number is 2^53 + 1, which no double can hold, so it survives the round trip only
    // while integers are kept apart from decimals.
    const std::string text = R"({"z":1,"a":1.0,"list":[true,null,"歌\n"],"big":9007199254740993,"none":{}})";
    const Json json = Json::Parse(text).value();

    EXPECT_TRUE(json["z"].IsInt());
    EXPECT_TRUE(json["a"].IsDecimal());
    EXPECT_TRUE(json["missing"]["deeper"].IsNull());
    EXPECT_EQ(json.Dump(), text);
    // The float prints in its own shortest form, not as the widened 0.10000000149, and the invalid
    // UTF-8 byte becomes U+FFFD.
    EXPECT_EQ(Json(Json::Array{0.1f, "\xFF"}).Dump(), "[0.1,\"\xEF\xBF\xBD\"]");
}

TEST(Json, RefusesBrokenAndBottomlessTexts) {
    for (const std::string& text : std::vector<std::string>{"", "{", "{} x", "<html>", "1e999",
                                                            std::string(100'000, '[') + std::string(100'000, ']')})
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
}

TEST(DateTime, ReadsWhatItWritesAndNoImpossibleDate) {
    const DateTime leapDay(2024, 2, 29, 0, 5, 9);

    EXPECT_EQ(leapDay.ToString(), "2/29/2024 12:05:09 AM");
    EXPECT_EQ(DateTime::Parse(leapDay.ToString()), leapDay);
    EXPECT_EQ(DateTime::Parse("2024-02-29"), leapDay.Date());
    // In a leap year 29 February is day 60, and 60 + 306 = 366.
    EXPECT_EQ(leapDay.AddDays(306).DayOfYear(), 366);
    // A default DateTime is midnight of 1/1/1970, so half a second less falls on the day before.
    EXPECT_EQ(DateTime().AddSeconds(-0.5).Date().ToShortDateString(), "12/31/1969");
    for (const char* text : {"", "2/29/2023", "13/1/2024", "1/1/2024 soon"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(Encoding, MatchesThePublishedExamples) {
    EXPECT_EQ(Encoding::Base64(Encoding::Sha1("abc")), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
    EXPECT_EQ(Encoding::Base64("foob"), "Zm9vYg==");
    EXPECT_EQ(Encoding::UrlPath("a b/c#d?é%.txt"), "a%20b/c%23d%3F%C3%A9%25.txt");
}
