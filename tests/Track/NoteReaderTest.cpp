/*
 * Checks how NoteReader turns the text of a note file into rows, for the game's own columns and
 * for those of an imported song, and that NoteDataManager refuses to be made. Most texts come from
 * NoteText; the broken and the imported ones are written out.
 */
#include "Track/NoteReader.h"

#include "Track/NoteDataManager.h"
#include "Track/NoteText.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Field;

namespace {

TEST(NoteReader, AnUnusableFileGivesNoRows) {
    // The text with zero bytes gives its length, since the string would otherwise end at the first
    // of them. In the pair "1000", "soon" the good row is lost along with the bad one.
    const std::string texts[] = {"",
                                 "\n\n",
                                 "not\na note\nfile at\nall",
                                 std::string("\xff\0\xfe\n\t\t\n\0", 8),
                                 NoteText({}),
                                 NoteText({"1000", "soon"}),
                                 NoteText({"1e30"}),
                                 NoteText({"1000 HairColor=99999999999"})};
    for (const std::string& text : texts)
        EXPECT_THAT(NoteReader::Read(text), testing::IsEmpty()) << text;
}

TEST(NoteReader, RowsComeInTimeOrderWithoutThoseOutsideAnySong) {
    EXPECT_THAT(NoteReader::Read(NoteText({"3000", "-5", "1000", "2000000000"})),
                ElementsAre(Field(&NoteData::StartTime, 1000), Field(&NoteData::StartTime, 3000)));
}

TEST(NoteReader, AnImportedSongBecomesHairSawsAndStarsAndEndsAtItsRoadEnd) {
    // Line1 to Line3 fill the middle three of five lanes. In the first row 1201 and 1601 come out
    // as 1101 like their neighbour; in the second 1301 becomes 1201 and 1401 the star. The last
    // row takes its time from Path, 9000, not from its StartTime of 0.
    const auto notes = NoteReader::Read("titles\nType\tPath\tStartTime\tLine1\tLine2\tLine3\tLine0\n"
                                        "1\t0\t1000\t1101\t1201\t1601\t0\n"
                                        "1\t0\t2000\t1301\t1401\t1501\t1701\n"
                                        "2\t9000\t0\t0\t0\t0\t0\n");

    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].Line, "0,1101,1101,1101,0");
    EXPECT_EQ(notes[1].Line, "0,1201,0,0,0");
    EXPECT_EQ(notes[1].progress, "star");
    EXPECT_EQ(notes[1].movable, "");
    EXPECT_EQ(notes[2].StartTime, 9000);
}

TEST(NoteDataManager, CannotBeMadeSinceNoteRowsHaveNoTable) {
    EXPECT_THROW(NoteDataManager::TableName(), std::logic_error);
    EXPECT_THROW(NoteDataManager::Instance(), std::logic_error);
}

}  // namespace
