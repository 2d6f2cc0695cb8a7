#include "reading/deitystepping.h"

DeityStep stepNext(std::size_t deities, std::int16_t cursor)
{
    if (deities == 0)
        return {cursor, StepRefusal::AtLastRecord};
    const auto last = std::int16_t(deities - 1);
    if (cursor < last)
        return {std::int16_t(cursor + 1), StepRefusal::None};
    return {last, StepRefusal::AtLastRecord};
}

DeityStep stepBack(std::int16_t cursor)
{
    if (cursor > 0)
        return {std::int16_t(cursor - 1), StepRefusal::None};
    return {0, StepRefusal::AtFirstRecord};
}

std::string_view stepRefusalMessage(StepRefusal refusal)
{
    switch (refusal) {
    case StepRefusal::AtLastRecord: return "You are at the last record";
    case StepRefusal::AtFirstRecord: return "You are at the first record";
    case StepRefusal::None: break;
    }
    return {};
}
