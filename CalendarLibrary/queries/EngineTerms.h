#pragma once

#include <string_view>
#include <vector>

// Every term the engine can hand to the screens, each once, in a fixed order:
// the stems and branches, lunar months and days, solar terms, signs, spirits,
// day warnings, the day facts' name tables, the activities, the hour marks,
// the day-stem and day-branch terms of the score explanations, the
// festivals and the date-picking facts (the twelve gods, nine stars, counted
// periods, 太歲's directions and the pentads). The screens look a list up
// word by word and a pillar character by character, so the list holds single
// words: the spirit and activity names split at their spaces, the day
// warnings whole, as they are shown. The translation files are kept complete
// from it.
//
//   almanac::EngineTerms::all().front()   // "未有節氣資料"
namespace almanac::EngineTerms {

const std::vector<std::string_view>& all();

} // namespace almanac::EngineTerms
