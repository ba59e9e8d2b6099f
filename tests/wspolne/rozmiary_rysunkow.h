#pragma once
// The files an export of a chart's drawings writes, by name, with their sizes
// in pixels: checked where the drawings are exported and on the command line.
#include <QSize>

#include <utility>
#include <vector>

namespace testy {

using TRozmiaryRysunkow = std::vector<std::pair<const char*, QSize>>;

inline const TRozmiaryRysunkow RozmiaryRysunkowUrodz = {
    {"kolo", {500, 500}},    {"aspekty", {521, 231}},         {"domy", {89, 195}},
    {"planety", {116, 223}}, {"planety_w_domach", {193, 85}}, {"planety_w_znakach", {193, 85}},
};

inline const TRozmiaryRysunkow RozmiaryRysunkowPorown = {
    {"kolo", {500, 500}},          {"aspekty_porown", {353, 231}},
    {"aspekty_urodz", {353, 257}}, {"suma_aspektow", {73, 125}},
    {"planety1", {116, 223}},      {"planety2", {116, 223}},
    {"domy1", {89, 105}},          {"domy2", {89, 105}},
    {"pwz1", {193, 85}},           {"pwz2", {193, 85}},
    {"pwd1", {193, 85}},           {"pwd2", {193, 85}},
};

} // namespace testy
