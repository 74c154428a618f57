// The lag table's arithmetic: generating class limits, sorting them and the limits of one class.
#include "lags.h"

#include "engine/display.h"
#include "engine/values.h"
#include "screens.h"

#include <utility>

namespace sorvan::gammik {

// Keeps the distance classes and the screen fields that show them in step. Limits are made from
// three spacing values or sorted again after an edit, and lag_lower and lag_upper read them back
// as the bounds of one class. LAGBUILD and LAGCLEAR also rewrite the field links, which are
// offsets from one field to another, so that the cursor stays within the existing classes.
// LAGBUILD draws nothing, so LAGSHOW is needed to bring its limits onto the screen.
void SHELLSORT(float* a, int32_t n) {
    for (int32_t gap = n / 2; gap > 0; gap /= 2) {
        bool exchanged;
        do {
            exchanged = false;
            for (int32_t i = 0; i + gap < n; ++i) {
                if (a[i] - a[i + gap] > 0.0f) {
                    std::swap(a[i], a[i + gap]);
                    exchanged = true;
                }
            }
        } while (exchanged);
    }
}

std::array<bool, MAXLAGS> lag_generate(LagTable& t) {
    std::array<bool, MAXLAGS> exists{};
    t.nlags = 0;
    // Repeated addition in 32 bits, so the limits are the ones users have always seen.
    float v = t.mindist + t.incdist;
    for (int32_t k = 1; k <= MAXLAGS; ++k) {
        // A class exists when it starts at or below maxdist, even if it ends beyond. With mindist
        // 0, incdist 10 and maxdist 25 the limits are 10, 20 and 30; the next class would start at
        // 30 and is left out.
        if (v <= t.maxdist || v - t.incdist <= t.maxdist) {
            exists[k - 1] = true;
            t.nlags = k;
            t.upper[k - 1] = v;
        }
        v = v + t.incdist;
    }
    return exists;
}

void lag_default_spacing(LagTable& t, float largest) {
    t.mindist = 0.0f;
    t.maxdist = largest;
    // Slightly more than a twentieth, so the last limit passes the farthest pair despite rounding:
    // 199 gives steps of 10 and 20 classes ending at 200.
    t.incdist = largest / 19.9f;
}

float lag_lower(const LagTable& t, int32_t k) {
    return k <= 1 ? t.mindist : t.upper[k - 2];
}

float lag_upper(const LagTable& t, const PairData& pcf, int32_t k) {
    return k > t.nlags ? pcf.maxdist : t.upper[k - 1];
}

namespace {

using engine::DOWN_LINK;
using engine::ENTER_LINK;
using engine::SETLINK;
using engine::UP_LINK;

const std::string BLANK13(13, ' ');

// Offset from limit field k to the options menu, where editing ends.
int32_t to_menu(const Gammik& g, int32_t k) {
    // A difference of positions, because links count from the field being left, like the 1 and -1
    // below.
    return engine::FINDFIELD(g.form, "VOMENU") - engine::FINDFIELD(g.form, limit_field(k));
}

// Limit field links as shipped: on to the next limit, back to the menu at both ends.
void ship_links(Gammik& g, int32_t k) {
    const engine::FieldName f = limit_field(k);
    SETLINK(g.form, f, ENTER_LINK, k == MAXLAGS ? to_menu(g, k) : 1);
    SETLINK(g.form, f, DOWN_LINK, k == MAXLAGS ? to_menu(g, k) : 1);
    SETLINK(g.form, f, UP_LINK, k == 1 ? to_menu(g, k) : -1);
}

} // namespace

void LAGDEFAULT(Gammik& g) {
    // The distances ascend, so the last one is the largest; there must be at least one pair.
    lag_default_spacing(g.lags, g.pcf.dist[g.pcf.np - 1]);
    engine::PUTREAL(g.form, "LAGMINDIST", g.lags.mindist, 3);
    engine::PUTREAL(g.form, "LAGMAXDIST", g.lags.maxdist, 3);
    engine::PUTREAL(g.form, "LAGINCDIST", g.lags.incdist, 3);
    LAGBUILD(g);
}

void LAGBUILD(Gammik& g) {
    const auto exists = lag_generate(g.lags);
    for (int32_t k = 1; k <= MAXLAGS; ++k) {
        // Every link goes back to plain steps first, since an earlier build with another class
        // count left its turning points elsewhere.
        SETLINK(g.form, chooser_item(k), DOWN_LINK, 1);
        SETLINK(g.form, chooser_item(k), UP_LINK, -1);
        ship_links(g, k);
        if (exists[k - 1])
            engine::PUTREAL(g.form, limit_field(k), g.lags.upper[k - 1], 3);
        else
            engine::PUTTEXT(g.form, limit_field(k), BLANK13);
    }
    const int32_t n = g.lags.nlags;
    if (n == 0) return;
    // Editing ends after the last limit, and the chooser wraps within the classes.
    SETLINK(g.form, limit_field(n), ENTER_LINK, to_menu(g, n));
    SETLINK(g.form, limit_field(n), DOWN_LINK, to_menu(g, n));
    SETLINK(g.form, limit_field(n), UP_LINK, -1);
    // With 20 classes, up from item 1 moves 19 on to item 20, and down from item 20 moves 19 back.
    SETLINK(g.form, chooser_item(1), UP_LINK, n - 1);
    SETLINK(g.form, chooser_item(n), DOWN_LINK, 1 - n);
}

void LAGSHOW(Gammik& g) {
    for (int32_t k = 1; k <= MAXLAGS; ++k) {
        if (k > g.lags.nlags)
            engine::ERASEFIELD(g.form, limit_field(k));
        else
            engine::REDRAWFLD(g.form, limit_field(k));
    }
}

void LAGCLEAR(Gammik& g) {
    SETLINK(g.form, chooser_item(1), UP_LINK, MAXLAGS - 1);
    for (int32_t k = 1; k <= MAXLAGS; ++k) {
        ship_links(g, k);
        // A zero count is what the lists and SETESTIM test, so old results no longer show.
        g.res.lag[k - 1].npairs = 0;
        g.lags.upper[k - 1] = 0.0f;
        engine::PUTTEXT(g.form, limit_field(k), BLANK13);
        engine::ERASEFIELD(g.form, limit_field(k));
        SETLINK(g.form, chooser_item(k), DOWN_LINK, k == MAXLAGS ? 1 - MAXLAGS : 1);
    }
    g.lags.nlags = 0;
}

void LAGRESORT(Gammik& g) {
    if (g.lags.nlags == 0) return;
    // Class bounds come from neighbouring limits, so they must ascend: 10, 35, 30 becomes 10, 30,
    // 35. Fields are then rewritten because values may have moved between classes.
    SHELLSORT(g.lags.upper.data(), g.lags.nlags);
    for (int32_t k = 1; k <= g.lags.nlags; ++k) {
        engine::PUTREAL(g.form, limit_field(k), g.lags.upper[k - 1], 3);
        engine::REDRAWFLD(g.form, limit_field(k));
    }
}

} // namespace sorvan::gammik
