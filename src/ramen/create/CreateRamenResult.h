#pragma once

namespace Kettlemoor
{
// The verdict on an attempt. A failure is named after what was wrong.
enum class CreateRamenResult
{
    Empty,
    Success,
    FailureRamen,
    FailureIngredient,
    // It is exactly the answer to some other request.
    FailureDifferent,
    FailureAll,
};
}
