#pragma once
// exp of eight floats at once, each exactly the float std::exp gives on this machine; y may be x.
namespace sim {
void exp_de_oito(const float* x, float* y);
}  // namespace sim
