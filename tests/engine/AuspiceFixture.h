#pragma once

#include "adapter/ChineseCalendarConvert.h"
#include "adapter/GoodBadCalculator.h"
#include "core/EngineHooks.h"
#include "core/LocalDateTime.h"
#include "rules/RuleText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// Serves a small solar-term table from memory and starts the engine afresh
// around each test.
class AuspiceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GoodBadCalculator::resetForTests();
        ChineseCalendarConvert::resetForTests();
        almanac::EngineHooks::setResourceReader(
            [this](const std::string& name) -> std::optional<std::string> {
                if (name != "solarterm" || !table)
                    return std::nullopt;
                return table;
            });
        almanac::EngineHooks::setLogSink(nullptr);
    }

    void TearDown() override {
        GoodBadCalculator::resetForTests();
        ChineseCalendarConvert::resetForTests();
        almanac::EngineHooks::setResourceReader(
            almanac::EngineHooks::folderReader(almanac::EngineHooks::defaultResourceFolder()));
    }

    static std::string line(int k, int y, int mo, int d, int h, int mi, int s) {
        return std::to_string(k) + '\t' + std::to_string(y) + '\t' + std::to_string(mo) + '\t' +
               std::to_string(d) + '\t' + std::to_string(h) + '\t' + std::to_string(mi) + '\t' +
               std::to_string(s) + '\n';
    }

    // The 24 terms of 2024, near enough to the real ones: term k on day 6
    // (even k) or 21 (odd k) of month k / 2 + 1, at noon, except 春分 late on
    // 20 March and 立夏 just after midnight on 5 May.
    static std::string year2024() {
        std::string text;
        for (int k = 0; k < 24; ++k) {
            if (k == 5)
                text += line(5, 2024, 3, 20, 23, 30, 0);
            else if (k == 8)
                text += line(8, 2024, 5, 5, 0, 10, 60);
            else
                text += line(k, 2024, k / 2 + 1, k % 2 ? 21 : 6, 12, 0, 0);
        }
        return text;
    }

    static LocalDateTime on(int y, int m, int d, int h = 0, int mi = 0) {
        return LocalDateTime::fromCivil(y, m, d, h, mi);
    }

    std::optional<std::string> table = year2024();
};

// A pillar written as the almanac writes it, "甲子".
consteval StemBranch P(std::string_view text) {
    return almanac::ruletext::pillar(text);
}
