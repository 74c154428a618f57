// The batch statistics report: every variable of the data file, to the printer or a file.
#pragma once

#include "state.h"

#include <string>
#include <vector>

namespace sorvan::unisum {

void BATCHSTAT(Unisum& u);

// The report's lines for the batch table as it stands (form-feed lines included).
std::vector<std::string> batch_lines(const Unisum& u);

} // namespace sorvan::unisum
