/*
 * Splits list cells at the bar, with numbers built on the text split so that positions agree.
 */
#include "Framework/Core/TableUtil.h"

#include "Engine/Core/Strings.h"

namespace ZorvikFramework {

std::vector<int> TableUtil::IntArray(std::string_view val) {
    std::vector<int> numbers;
    // "3|x||5" gives 3, 0, 0, 5.
    for (const std::string& part : StringArray(val))
        numbers.push_back(Engine::Parse<int>(part).value_or(0));
    return numbers;
}

std::vector<std::string> TableUtil::StringArray(std::string_view val) {
    return Engine::Split(val, '|');
}

}  // namespace ZorvikFramework
