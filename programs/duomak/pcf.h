// The pair comparison file: its byte layout, and writing it whole or not at all.
#pragma once

#include "programs/duomak/state.h"
#include "programs/duomak/ui.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sorvan::duomak {

// The full name of a file: the left-justified prefix without trailing blanks, then the
// left-justified name without trailing blanks.
std::string full_name(std::string_view prefix, std::string_view name);

// The file's bytes for the state's header, names, units and sorted pairs, with the sample values
// given in record order (NVAR per sample, NSAMP samples).
std::vector<uint8_t> encode_pcf(const DuomakState& st, std::span<const float> values);

// Re-reads the NSAMP records of the data file; fails when the file no longer matches what was
// loaded: another variable count, fewer records, a bad value, or other coordinates.
bool reread_values(const DuomakState& st, std::vector<float>& values);

// Puts the bytes under the path through a file beside it, so that a failed write leaves neither a
// short file nor a damaged old one.
bool replace_file(const std::string& path, std::span<const uint8_t> bytes);

// Writes the pair file for the current state; error is cleared on success.
void WRITEPCF(DuomakState& st, Ui& ui, bool& error);

} // namespace sorvan::duomak
