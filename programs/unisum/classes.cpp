// Histogram classes and axes from the statistics, and the fields that show them.
#include "classes.h"

#include "engine/display.h"
#include "engine/values.h"
#include "graphics/plot.h"
#include "numutil/numutil.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace sorvan::unisum {

// Fixes the last argument of nice_limits at 6 for both the class limits and the axes. lo and hi
// are replaced in place, so callers pass copies they can afford to lose.
void NICELIM6(float& lo, float& hi, float& tick, int& count) {
    graphics::nice_limits(lo, hi, tick, count, 6);
}

// u.var counts from 1 and the names from 0. Under the log option a variable X is shown as LN(X).
std::string variable_text(const Unisum& u) {
    const std::string name(u.hdr.names[u.var - 1].trimmed());
    return u.logopt ? "LN(" + name + ")" : name;
}

// Resets titles, classes and axes together. HISTCLASS needs the class limits set here, and
// AXISDEFLT needs the frequencies from HISTCLASS, so the order of the calls matters. Without
// retained values the earlier settings stay.
void HISTDEFLT(Unisum& u) {
    if (u.s.nret == 0) return;
    const std::string w = u.weighted ? "Weighted" : "";
    const std::string unit(u.hdr.units[u.var - 1].trimmed());
    u.title[0] = w + (u.relative ? " Relative Histogram " : " Histogram ");
    u.title[1] = "Data file: " + u.defs.datafile.str();
    u.title[2] = variable_text(u) + (unit.empty() ? "" : " (" + unit + ")");
    u.title[3] = u.relative ? "Relative Frequency" : "Frequency";
    for (int i = 0; i < 4; ++i)
        engine::PUTTEXT(u.form, "TITLE" + std::to_string(i + 1), u.title[i].view());

    Histogram& h = u.h;
    h.classmin = u.st.lower;
    h.classmax = u.st.upper;
    float tick;
    int count;
    NICELIM6(h.classmin, h.classmax, tick, count);
    // Four classes go to each tick. Limits 0 and 60 with a tick of 10 give an increment of 2.5 and
    // 24 classes, if MAXCLASS allows that many; the 0.5 rounds to the nearest whole number.
    h.classinc = 0.25f * tick;
    h.nclass = std::min(int32_t(std::fabs(h.classmax - h.classmin) / h.classinc + 0.5f), MAXCLASS);
    engine::PUTREAL(u.form, "CLASSMIN", h.classmin, 3);
    engine::PUTREAL(u.form, "CLASSINC", h.classinc, 3);
    engine::PUTINT(u.form, "NCLASS", h.nclass);
    HISTCLASS(u);
    AXISDEFLT(u);
}

// Sorts the retained values into classes. The arrays are cleared before nclass is checked, so a
// count of zero or less leaves an empty histogram with inuse at 0.
void HISTCLASS(Unisum& u) {
    if (u.s.nret == 0) return;
    Histogram& h = u.h;
    h.upper.fill(0);
    h.relfreq.fill(0);
    h.wsum.fill(0);
    h.sumw.fill(0);
    h.mean.fill(0);
    h.max.fill(0);
    h.count.fill(0);
    h.inuse = 0;
    if (h.nclass <= 0) return;
    h.nclass = std::min(h.nclass, MAXCLASS);
    int32_t m = h.nclass;
    h.upper[0] = h.classmin + h.classinc;
    for (int32_t k = 1; k < h.nclass; ++k)
        h.upper[k] = h.upper[k - 1] + h.classinc;
    // Values above the last regular limit get one extra class. With limits 10 and 20 and a largest
    // value of 23, a third class ends at 23. The arrays therefore need room for MAXCLASS + 1
    // entries.
    if (u.st.upper > h.upper[h.nclass - 1]) h.upper[m++] = u.st.upper;
    h.inuse = m;

    // Every retained value is at most the upper limit, so the last class in use takes what the
    // classes before it do not.
    const SampleStore& s = u.s;
    // k is never set back, which works only because the values are in ascending order. A value
    // equal to a limit stays in the lower class: with limits 10 and 20, 10 goes to the first.
    int32_t k = 0;
    for (int32_t i = s.first; i <= s.last; ++i) {
        const float v = s.values[i - 1];
        while (k < m - 1 && v > h.upper[k])
            ++k;
        // Weights are kept by record number, not in sorted order, so recno leads from the sorted
        // position back to the record.
        const float w = s.weights[s.recno[i - 1] - 1];
        ++h.count[k];
        h.sumw[k] += w;
        h.wsum[k] += w * v;
        // Ascending order makes the latest value the largest of its class so far.
        h.max[k] = v;
    }
    for (k = 0; k < m; ++k) {
        // A zero total or class weight leaves the cleared 0 in place instead of dividing by it.
        if (u.st.sumw != 0) h.relfreq[k] = h.sumw[k] / u.st.sumw;
        if (h.sumw[k] != 0) h.mean[k] = h.wsum[k] / h.sumw[k];
    }
}

void AXISDEFLT(Unisum& u) {
    if (u.s.nret == 0) return;
    Histogram& h = u.h;
    Axes& a = u.ax;
    // Repeats the additions of HISTCLASS, so classmax equals the last regular class limit even
    // when the class count was capped.
    h.classmax = h.classmin;
    for (int32_t k = 0; k < h.nclass; ++k)
        h.classmax += h.classinc;
    int count;
    a.xmin = h.classmin;
    a.xmax = h.classmax;
    NICELIM6(a.xmin, a.xmax, a.xinc, count);
    a.ymin = 0.0f;
    const int32_t n = std::clamp(h.nclass, 0, MAXCLASS);
    a.ymax = numutil::MAXREAL(u.relative ? h.relfreq.data() : h.sumw.data(), n);
    // Gives the axis some height when no class has a positive frequency.
    if (a.ymax == 0.0f) a.ymax = 1.0f;
    NICELIM6(a.ymin, a.ymax, a.yinc, count);
    // Leaves headroom above the tallest bar: a limit of 20 with ticks of 5 becomes 21.25.
    a.ymax += 0.25f * a.yinc;
    engine::PUTREAL(u.form, "AXISXMAX", a.xmax, 3);
    engine::PUTREAL(u.form, "AXISXMIN", a.xmin, 3);
    engine::PUTREAL(u.form, "AXISXINC", a.xinc, 3);
    engine::PUTREAL(u.form, "AXISYMIN", a.ymin, 3);
    engine::PUTREAL(u.form, "AXISYMAX", a.ymax, 3);
    engine::PUTREAL(u.form, "AXISYINC", a.yinc, 3);
}

// AXISDEFLT only stores the new values in the form; this redraws their fields.
void AXISFIELDS(Unisum& u) {
    for (const char* f : {"AXISYINC", "AXISYMAX", "AXISYMIN", "AXISXINC", "AXISXMIN", "AXISXMAX"})
        engine::REDRAWFLD(u.form, f);
}

} // namespace sorvan::unisum
