/*
 * Builds the whole note file in memory as tab-separated text, two heading lines and then one line
 * per row, and writes it in a single call.
 */
#include "Track/Import/DIYNotesWriter.h"

#include "Engine/Core/Files.h"
#include "Framework/Core/GameLog.h"

bool DIYNotesWriter::write(const std::string& name, const std::vector<RingData>& noteDatas,
                           const std::filesystem::path& txtPath) {
    const std::filesystem::path file = txtPath / name;
    ZorvikFramework::GameLog::Debug("write to path :         {}", file.string());

    std::string text = "类型\t轨道\t开始时间\t结束时间\t音效\t音量\t特殊\t音轨1\t音轨2\t音轨3\t\t\n"
                       "Type\tPath\tStartTime\tEndTime\tSound\tVolume\tAction\tLine1\tLine2\tLine3\tLine0\n";
    for (const RingData& row : noteDatas) {
        // The order follows the headings, so Line0 comes after Line3.
        text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t\n", row.Type, row.Path, row.StartTime,
                            row.EndTime, row.Sound, row.Volumn, row.Action, row.Line1, row.Line2, row.Line3, row.Line0);
    }
    if (!Engine::Files::Write(file, text))
        return false;
    // A failed write leaves the count of the last good file.
    noteNum = static_cast<int>(noteDatas.size());
    return true;
}
