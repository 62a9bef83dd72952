#pragma once

#include "foundation/text/Format.h"

namespace Kettlemoor
{
// The string table of a story's lines is its owner's, whoever speaks them.
inline std::string TalkTableOf(int customerId)
{
    return Format("CHAR{0}", customerId);
}
}
