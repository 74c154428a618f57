// Writing the cross-validation results file.
#include "programs/holdout/resfile.h"

#include "engine/display.h"
#include "fortio/format.h"

#include <fstream>
#include <string>

namespace sorvan::holdout {

// Writes the results in the layout the data reader takes: a title, the variable count, a line of
// name and unit per variable, then one record per sample in the sequence of res.order. The stream
// is tested after opening, before each record and after closing.
void RESWRITE(Holdout& g, std::string_view fullname, bool& failed) {
    const Data& d = g.data;
    const Results& res = g.res;
    failed = false;
    std::ofstream out(std::string(fortio::trim(fullname)), std::ios::binary | std::ios::trunc);
    if (!out) {
        failed = true;
        return;
    }
    engine::BLANKAREA(20, 2, 76);
    const VarName& vname = d.names[std::size_t(d.vcol - 1)];
    const VarName& vunit = d.units[std::size_t(d.vcol - 1)];
    out << fortio::pad("HOLDOUT results from kriging " + vname.str() + " from file " +
                           g.defs.datafile.str(),
                       70)
        << '\n'
        << fortio::put_int(7, 2) << '\n';
    // These rows must keep the order of the values in the records below, and their number must
    // equal the 7 written above.
    const VarName vars[7][2] = {
        {d.names[std::size_t(d.xcol - 1)], d.units[std::size_t(d.xcol - 1)]},
        {d.names[std::size_t(d.ycol - 1)], d.units[std::size_t(d.ycol - 1)]},
        {vname, vunit},
        {"Zstar", vunit},
        {"Zsdev", "No Units"},
        {"Zstar - Z", vunit},
        {"Zscore", "No Units"}};
    for (const auto& v : vars)
        out << v[0].view() << v[1].view() << '\n';
    for (int32_t k = 1; k <= d.n && out; ++k) {
        const int32_t i = res.order[std::size_t(k - 1)];
        if (i < 1 || i > d.n) continue;
        // diff is indexed by rank k, the other arrays by sample.
        const std::size_t at = std::size_t(i - 1);
        out << fortio::write("(7G15.5)", {d.x[at], d.y[at], d.v[at], res.estimate[at], res.ksd[at],
                                          res.diff[std::size_t(k - 1)], res.zscore[at]})
            << '\n';
    }
    // Closing flushes the buffer, so a late write error still shows in the test below.
    out.close();
    if (!out) failed = true;
}

} // namespace sorvan::holdout
