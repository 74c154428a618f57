// Writes the sample data set of examples/: soil samples with spatially correlated values.
//
// Usage: makesample <directory>   (writes SOILCHEM.DAT and SORVAN.DEF there)
// The seed is fixed and the random numbers are drawn by hand from the Mersenne twister, whose
// output the C++ standard fixes, so every run on every machine writes the same files.
#include "fortio/fixed_text.h"
#include "programs/tablix/datafile.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

using sorvan::tablix::DataHeader;

constexpr const char* data_name = "SOILCHEM.DAT";
constexpr int columns = 15, rows = 10; // one sample in each cell of a 15 x 10 grid: 150 samples
constexpr double cell = 80.0;          // metres: the area is 1200 m by 800 m
constexpr double east0 = 2000.0, north0 = 5000.0; // corner of the area

class Random {
  public:
    double uniform() { return (double(gen_() >> 5) + 0.5) / double(1u << 27); } // (0, 1)
    double normal() {
        const double u = uniform(), v = uniform();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
    }

  private:
    std::mt19937 gen_{19870915u};
};

// A smooth random field of mean 0 and variance 1 with a Gaussian covariance of the given length:
// a sum of cosine waves whose wave vectors are drawn from that covariance's spectrum.
class Field {
  public:
    Field(Random& r, double length) {
        for (int k = 0; k < 64; ++k)
            waves_.push_back(
                {r.normal() / length, r.normal() / length, 2.0 * std::numbers::pi * r.uniform()});
    }
    double at(double x, double y) const {
        double s = 0;
        for (const Wave& w : waves_)
            s += std::cos(w.kx * x + w.ky * y + w.phase);
        return s * std::sqrt(2.0 / double(waves_.size()));
    }

  private:
    struct Wave {
        double kx, ky, phase;
    };
    std::vector<Wave> waves_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: makesample <directory>\n");
        return 2;
    }
    const std::string dir = argv[1];
    Random r;
    const Field metal(r, 180.0), acidity(r, 300.0);

    DataHeader h;
    h.title = "Soil survey: zinc, lead and pH (synthetic sample data)";
    h.nvar = 5;
    const char* names[] = {"X", "Y", "ZINC", "LEAD", "PH"};
    const char* units[] = {"m", "m", "ppm", "ppm", "pH"};
    const char* formats[] = {"F10.1", "F10.1", "G12.5", "G12.5", "F8.3"};
    for (int k = 0; k < h.nvar; ++k) {
        h.names[k] = names[k];
        h.units[k] = units[k];
        h.formats[k] = formats[k];
    }

    std::vector<float> values;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const double x = (i + r.uniform()) * cell, y = (j + r.uniform()) * cell;
            const double m = metal.at(x, y), a = acidity.at(x, y);
            const double zinc = std::exp(4.6 + 0.55 * m + 0.15 * r.normal());
            const double lead = std::exp(3.3 + 0.45 * m - 0.2 * a + 0.2 * r.normal());
            const double ph = 6.4 + 0.45 * a - 0.15 * m + 0.1 * r.normal();
            for (double v : {east0 + x, north0 + y, zinc, lead, ph})
                values.push_back(float(v));
        }
    }
    // A few analyses that were lost: lead for four samples, pH for three.
    for (int k = 0; k < 7; ++k) {
        const int rec = int(r.uniform() * columns * rows);
        values[std::size_t(rec * h.nvar + (k < 4 ? 3 : 4))] = sorvan::tablix::MISSING;
    }

    std::ofstream out(dir + "/" + data_name);
    bool ok = sorvan::tablix::write_header(out, h);
    for (std::size_t at = 0; ok && at < values.size(); at += std::size_t(h.nvar))
        ok = sorvan::tablix::write_record(out, h,
                                          std::span(values).subspan(at, std::size_t(h.nvar)));
    out.close();

    // The defaults file every program reads at start: prefix, data file name, intro switch.
    std::ofstream def(dir + "/SORVAN.DEF");
    def << sorvan::fortio::pad("", 50) << '\n'
        << sorvan::fortio::pad(data_name, 14) << '\n'
        << "INTRO=ON\n";
    def.close();
    if (!ok || !out || !def) {
        std::fprintf(stderr, "makesample: cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
