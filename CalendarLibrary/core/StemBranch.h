#pragma once

// A stem-branch pillar: heavenly stem 0-9 (0 = 甲 ... 9 = 癸) and earthly
// branch 0-11 (0 = 子 ... 11 = 亥). Valid pillars pair stems and branches of
// equal parity, giving the sixty positions of the sexagenary cycle.
//
//   StemBranch jiazi{0, 0};
//   jiazi.stepped(1)        // 乙丑
//   jiazi.cyclePosition()   // 0; 癸亥 is 59
//   StemBranch::fromCyclePosition(10)  // 甲戌

namespace detail {
// Remainder in [0, m) for any sign of n.
constexpr int floorMod(int n, int m) noexcept {
    const int r = n % m;
    return r < 0 ? r + m : r;
}
} // namespace detail

struct StemBranch {
    static constexpr int stems = 10;
    static constexpr int branches = 12;
    static constexpr int cycle = 60;

    int stem = 0;
    int branch = 0;

    // True when the pair names one of the sixty pillars.
    constexpr bool ok() const noexcept {
        return stem >= 0 && stem < stems && branch >= 0 && branch < branches &&
               stem % 2 == branch % 2;
    }

    // The k in 0-59 with k mod 10 = stem and k mod 12 = branch: for a stem
    // and branch of equal parity, 6 * stem - 5 * branch leaves exactly those
    // remainders, since 5 * (stem + branch) vanishes mod 10 and 6 * (stem +
    // branch) mod 12.
    constexpr int cyclePosition() const noexcept {
        return detail::floorMod(6 * stem - 5 * branch, cycle);
    }

    static constexpr StemBranch fromCyclePosition(int k) noexcept {
        const int p = detail::floorMod(k, cycle);
        return {p % stems, p % branches};
    }

    // Steps both indexes by n days or years.
    constexpr StemBranch stepped(int n) const noexcept {
        return {detail::floorMod(stem + n, stems), detail::floorMod(branch + n, branches)};
    }

    friend constexpr bool operator==(StemBranch, StemBranch) = default;
};

static_assert(StemBranch{0, 0}.cyclePosition() == 0);
static_assert(StemBranch{9, 11}.cyclePosition() == 59);
static_assert(StemBranch{0, 10}.cyclePosition() == 10);
static_assert(StemBranch::fromCyclePosition(59) == StemBranch{9, 11});
static_assert(StemBranch{9, 11}.stepped(1) == StemBranch{0, 0});
static_assert(StemBranch{0, 0}.stepped(-1) == StemBranch{9, 11});
