#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Next and Back on the deity page: where the cursor goes, and which refusal
// the user is given at either end of the sign's deities.
enum class StepRefusal {
    None,
    AtLastRecord,  // Next on the last deity, or with no deities at all
    AtFirstRecord, // Back on the first deity
};

struct DeityStep
{
    std::int16_t cursor;
    StepRefusal refusal;
};

// deities: how many the sign has, the last at deities - 1. With none, Next
// leaves the cursor where it is.
DeityStep stepNext(std::size_t deities, std::int16_t cursor);
DeityStep stepBack(std::int16_t cursor);

// The message box text of a refusal; empty for None.
std::string_view stepRefusalMessage(StepRefusal refusal);
