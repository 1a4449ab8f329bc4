#include "queries/EngineTerms.h"

#include "EngineFixture.h"
#include "adapter/ChineseCalendarConvert.h"
#include "adapter/WesternCalendarConvert.h"

#include <set>
#include <string>
#include <vector>

namespace {

using CCC = ChineseCalendarConvert;

// A UTF-8 text cut into its characters.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        out.push_back(text.substr(at, bytes));
        at += bytes;
    }
    return out;
}

// Every text the screens look up for the date of the last setDate, cut as
// they cut it: lists at their spaces, pillars into stem and branch, the rest
// whole.
std::vector<std::string> shownTerms() {
    std::vector<std::string> terms;
    const auto whole = [&](const std::string& text) {
        terms.push_back(text);
    };
    const auto words = [&](const std::string& list) {
        for (std::size_t at = 0; at < list.size();) {
            const std::size_t space = std::min(list.find(' ', at), list.size());
            if (space > at)
                terms.push_back(list.substr(at, space - at));
            at = space + 1;
        }
    };
    const auto pillar = [&](const std::string& text) {
        for (const std::string& c : characters(text))
            terms.push_back(c);
    };
    for (const std::string& text :
         {CCC::getLunarMonthword(), CCC::getLunarDayword(), CCC::getlastsolardaystring(),
          CCC::getnextsolardaystring(), CCC::getdaywarning(), CCC::getconstructgod(),
          CCC::gettwentyeightstarword(), CCC::gethappygod(), CCC::getmoneygod(), CCC::getluckygod(),
          CCC::getanimalyear(), CCC::getlunaranimalyear(), CCC::getanimalday(),
          CCC::gethitanimalday(), CCC::getsharpdirection(), CCC::getbanjoesky(),
          CCC::getbanjoeearth(), CCC::getnaingfiveelement(),
          WesternCalendarConvert::getConstellationWord()})
        if (!text.empty())
            whole(text);
    for (const std::string& text : CCC::getbabygodword())
        whole(text);
    for (const std::string& list : {CCC::getgood(), CCC::getbad(), CCC::getshortgood(),
                                    CCC::getshortbad(), CCC::getGod(), CCC::getbadGod()})
        words(list);
    for (const std::string& text :
         {CCC::getYearword(), CCC::getMonthword(), CCC::getDayword(), CCC::gethitanimalword()})
        pillar(text);
    for (const std::string_view text :
         {CCC::getdaygod12().name, almanac::twelvegods::ecliptic(CCC::getdaygod12()),
          CCC::getninestaryear(), CCC::getninestarmonth(), CCC::getninestarday(), CCC::getpentad(),
          CCC::gettaisuidirection()})
        if (!text.empty())
            whole(std::string(text));
    if (const auto period = CCC::getseasonperiod())
        whole(std::string(period->name));
    pillar(CCC::getxunkong());
    for (int clock = 0; clock < 24; clock += 2) {
        whole(std::string(CCC::gethourgod12(clock / 2).name));
        CCC::getHourword2(clock);
        pillar(CCC::getHourword());
        whole(CCC::getTimeResult());
    }
    return terms;
}

// The shown terms of the days in [from, to) that the engine's list lacks.
std::set<std::string> unlisted(LocalDateTime from, LocalDateTime to) {
    const auto& all = almanac::EngineTerms::all();
    const std::set<std::string> listed(all.begin(), all.end());
    std::set<std::string> missing;
    for (LocalDateTime d = from; d < to; d = d.addDays(1)) {
        CCC::setDate(d);
        WesternCalendarConvert::setDate(d);
        for (const std::string& term : shownTerms())
            if (!listed.contains(term))
                missing.insert(term);
    }
    return missing;
}

std::string joined(const std::set<std::string>& terms) {
    std::string text;
    for (const std::string& t : terms)
        text += t + ' ';
    return text;
}

} // namespace

TEST(EngineTermsTest, EachTermOnceAndNoneEmpty) {
    const auto& all = almanac::EngineTerms::all();
    const std::set<std::string_view> distinct(all.begin(), all.end());
    EXPECT_EQ(distinct.size(), all.size());
    EXPECT_FALSE(distinct.contains(""));
    EXPECT_FALSE(distinct.contains("大時 大敗 咸池")) << "a spirit list is shown word by word";
    EXPECT_TRUE(distinct.contains("日值上朔 諸事不宜")) << "a day warning is shown whole";
}

// Six years hold three leap months (2020 閏四月, 2023 閏二月, 2025 閏六月),
// every pillar, mansion and direction, and day warnings of each kind.
TEST(EngineTermsTest, ListsEveryTermShownOverSixYears) {
    const auto missing =
        unlisted(LocalDateTime::fromCivil(2020, 1, 1), LocalDateTime::fromCivil(2026, 1, 1));
    EXPECT_TRUE(missing.empty()) << joined(missing);
}

class EngineTermsWithoutTermsTest : public EngineFixture {};

// A year the solar-term table does not cover shows noinfo for its terms.
TEST_F(EngineTermsWithoutTermsTest, ListsTheNoticeOfAMissingTerm) {
    resources["solarterm"] = yearOfTerms(2024);
    CCC::setDate(LocalDateTime::fromCivil(2030, 5, 1));
    ASSERT_EQ(CCC::getlastsolardaystring(), CCC::noinfo);
    const auto missing =
        unlisted(LocalDateTime::fromCivil(2030, 5, 1), LocalDateTime::fromCivil(2030, 5, 2));
    EXPECT_TRUE(missing.empty()) << joined(missing);
}
