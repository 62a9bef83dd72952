#pragma once

namespace Kettlemoor
{
// Whose page the list has chosen.
struct StoryDetailRepository
{
    int customerId = 0;
};
}
