// Reads a data file with the suite's reader and prints what it found, for the headless tests.
#include "programs/tablix/datafile.h"

#include <cstdio>
#include <fstream>
#include <vector>

// Prints the title, the variables with their units and then one line of values per record, as
// plain text a test can compare. A wrong argument count exits with 2 and an unreadable header with
// 1.
int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::ifstream in(argv[1]);
    sorvan::tablix::DataHeader h;
    if (!sorvan::tablix::read_header(in, h)) {
        std::printf("bad header\n");
        return 1;
    }
    std::printf("title|%s|\nvariables %d\n", std::string(h.title.trimmed()).c_str(), h.nvar);
    for (int k = 0; k < h.nvar; ++k)
        std::printf("%s|%s\n", h.names[k].str().c_str(), std::string(h.units[k].trimmed()).c_str());
    std::vector<float> v;
    const auto r = sorvan::tablix::read_records(in, h.nvar, sorvan::tablix::MAXREC, v);
    // Bad records do not change the exit code: the count line ends in "bad", and the records
    // counted are still printed.
    std::printf("records %d%s\n", r.nrec,
                r.status == sorvan::tablix::RecordsStatus::ok ? "" : " bad");
    for (int i = 0; i < r.nrec; ++i) {
        for (int k = 0; k < h.nvar; ++k)
            std::printf("%s%.4f", k ? " " : "", v[std::size_t(i * h.nvar + k)]);
        std::printf("\n");
    }
    return 0;
}
