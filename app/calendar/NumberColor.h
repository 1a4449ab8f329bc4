#pragma once

#include <QColor>

#include <array>

// The colour of a day cell's number, as unit floats red, green, blue, alpha.
// Cells are reused from month to month and keep the colour they last had, so
// a cell of a weekday may still carry the red of the Sunday it showed before.
struct NumberColor {
    std::array<float, 4> rgba;

    static constexpr std::array<float, 4> sundayRed{166 / 255.f, 4 / 255.f, 24 / 255.f, 1};
    static constexpr std::array<float, 4> weekdayBlack{0, 0, 0, 1};

    // Equal within a squared distance of 1e-10 over the four channels.
    constexpr bool isSundayRed() const noexcept {
        float distance = 0;
        for (std::size_t i = 0; i < rgba.size(); ++i)
            distance += (rgba[i] - sundayRed[i]) * (rgba[i] - sundayRed[i]);
        return distance < 1e-10f;
    }

    // The colour of a plain cell of the visible month after it is given a
    // day: red on a Sunday; on another day black in place of a leftover red,
    // and any other colour kept.
    constexpr NumberColor forDay(bool sunday) const noexcept {
        if (sunday)
            return {sundayRed};
        return isSundayRed() ? NumberColor{weekdayBlack} : *this;
    }

    QColor toQColor() const { return QColor::fromRgbF(rgba[0], rgba[1], rgba[2], rgba[3]); }
};

static_assert(NumberColor{NumberColor::weekdayBlack}.forDay(true).isSundayRed());
static_assert(!NumberColor{NumberColor::sundayRed}.forDay(false).isSundayRed());
