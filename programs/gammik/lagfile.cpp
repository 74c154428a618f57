// The lag results file: the pairs of the class computed last as a Sorvan data file of 6 variables.
#include "lagfile.h"

#include "engine/display.h"
#include "engine/textscreen.h"
#include "fortio/format.h"
#include "lists.h"

#include <cmath>
#include <fstream>

namespace sorvan::gammik {

// Writes a title, the count of variables, six column headings and then one line for each pair in
// the work lists. The class is not a parameter: it is worklag, so lag_compute must have run first,
// and the pairs come out in the order its sort left, smallest squared difference first.
void LAGWRITE(const Gammik& g, const std::string& fullname, bool& error) {
    const PairData& pcf = g.pcf;
    const std::string var = variable_title(pcf);
    const std::string name = pcf.names[pcf.zcol - 1].str();
    const std::string unit = pcf.units[pcf.zcol - 1].str();
    engine::WRITETEXT(" Writing lag results ...      ", 20, 2, 2);
    // Failure is assumed until the file has been closed, so a file that does not open needs no
    // branch of its own.
    error = true;
    std::ofstream out(fullname, std::ios::trunc);
    if (out) {
        const std::string title =
            fortio::write("('GAMMIK Results for lag ',I2,' for variable: ',A)",
                          {g.res.worklag, std::string(fortio::trim(var))});
        out << fortio::pad(title, 80) << '\n' << fortio::put_int(6, 5) << '\n';
        const std::string heads[6][2] = {
            {"From" + name.substr(0, 6), unit},
            {"To" + name.substr(0, 8), unit},
            {"Distance  ", pcf.units[pcf.xcol - 1].str()},
            {"Direction ", "Trig Deg. "},
            {"Difference", ""},
            {"Diff. ^2  ", ""},
        };
        for (const auto& h : heads)
            out << fortio::pad(h[0], 10) << fortio::pad(h[1], 10) << '\n';
        const int32_t n = g.res.lag[g.res.worklag - 1].npairs;
        for (int32_t j = 0; j < n && out; ++j) {
            const int32_t p = g.res.pairno[j];
            const float d2 = g.res.d2[j];
            const float z1 = pcf.z[pcf.first[p - 1] - 1], z2 = pcf.z[pcf.second[p - 1] - 1];
            // The root of the squared difference gives its size without a sign: 9 is written as 3
            // and 9.
            out << fortio::write("(6(1X,G15.7))",
                                 {z1, z2, pcf.dist[p - 1], pcf.dir[p - 1], std::sqrt(d2), d2})
                << '\n';
        }
        out.close();
        // Tested after close, because buffered lines may fail only when they are flushed.
        error = !out;
    }
    engine::BLANKAREA(20, 2, 75);
}

} // namespace sorvan::gammik
