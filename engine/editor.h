// The field editor: one edit of one field, from the next field of the engine state.
#pragma once

#include "engine/form.h"

namespace sorvan::engine {

// Edits the engine's next field (a menu header edits its selected item): the user types until
// Enter, an arrow key or a full auto-advance field ends the edit; numbers are checked; the text
// is stored and the next field chosen by the field's links. A next field outside the field table
// is not edited.
void EDITFIELD(FormStorage& form);

// Consulted for every key: 0 reject (buzz), 1 ignore, 2 end the edit, else process the key.
// The engine's answer is always 3.
int32_t KEYFILTER(int32_t& dummy);

} // namespace sorvan::engine
