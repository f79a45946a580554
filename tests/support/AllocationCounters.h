#pragma once
// The heap allocations counted while `counting` is set, by the operator new of CountingNew.h.
namespace allocationcount {
inline bool counting = false;
inline long allocations = 0;
}  // namespace allocationcount
