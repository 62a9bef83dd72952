#pragma once

// What this process is costing the machine.
namespace Engine::Usage
{
// The processor time that the calling thread has had. Unlike the clock, it stands still while others run.
double ThreadMilliseconds();
double ResidentMebibytes();
}
