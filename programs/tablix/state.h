// tablix's run-long state: the prefixes and file names, the current file's header, the second
// file's header while two files are combined, the scratch value store and the form storage.
#pragma once

#include "engine/form.h"
#include "programs/tablix/datafile.h"
#include "programs/tablix/scratch.h"

#include <array>
#include <cstdint>
#include <string>

namespace sorvan::tablix {

using FileName = fortio::FixedText<14>;
using Prefix = fortio::FixedText<55>;

// The operation screens' picks (Column Extract and Report).
struct Picks {
    int32_t count = 0;
    std::array<int32_t, MAXVAR> var{}; // 1-based variable numbers
};

struct Tablix {
    engine::FormStorage form;

    Prefix dprefix;                  // data file prefix
    Prefix sprefix;                  // scratch file prefix
    std::string fullpath;            // the last path PREFIXPATH or SCRTCHPATH built
    FileName infile;                 // current input file name
    FileName outfile;                // last output file name
    FileName file1, file2;           // Append and Merge
    FileName twoout;                 // output of Append and Merge, target of Copy and Rename
    fortio::FixedText<66> directory; // of the Directory tool
    bool intro = true;

    // The current file: header, record count and the header line count of its reader.
    DataHeader hdr;
    int32_t nrec = 0;
    int32_t nhdr = 0;

    ScratchStore scratch;

    Tablix();
};

} // namespace sorvan::tablix
