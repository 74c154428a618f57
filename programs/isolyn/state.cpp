// isolyn's program state: what its parts share beyond the data.
#include "state.h"

namespace sorvan::isolyn {

FixedText<12> DASHFORM(const FixedText<12>& pattern) {
    FixedText<12> f;
    for (size_t k = 0; k < 12; ++k)
        f[k] = pattern[k] == ' ' ? '\'' : '$';
    return f;
}

} // namespace sorvan::isolyn
