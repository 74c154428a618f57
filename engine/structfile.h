// Loading a form storage from a structure file of screen definitions, and the report of how much
// of the storage the screens use. Tools for authoring screens; the programs declare theirs.
#pragma once

#include "engine/form.h"

#include <istream>
#include <string>

namespace sorvan::engine {

// Loads the whole storage from the named file. A missing file is reported on the console and
// nothing is loaded; a malformed one (a bad record, a text line without ";", more than the
// tables hold, no "ENDFILE") is reported with the screen-definition error and the storage is
// left as it was. Answers whether the storage was loaded; the caller decides whether to stop.
bool READSTRUCT(FormStorage& form, const std::string& file_name);
// The next line that is not blank or a comment, in a 150-character buffer; answers 1 at the end
// of the file or on a read error (a line longer than the buffer included), else 0.
int32_t STRUCTLINE(std::istream& in, std::string& line);
// The position before the line's last ";", or 1 when it has none.
int32_t SEMILEN(std::string_view line);
// Clears the screen, writes the storage in use on the console and waits for a key.
void FORMSIZES(FormStorage& form);

} // namespace sorvan::engine
