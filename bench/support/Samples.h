#pragma once
// Samples of one measured figure, taken in rounds interleaved with their yardsticks' samples: the
// median and the quartiles as the spread, and ratios taken pair by pair (the same round's samples
// of two figures), so that a drift of the machine's speed between rounds cancels out.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

class Samples {
 public:
  void Add(double value) { values_.push_back(value); }
  bool Empty() const { return values_.empty(); }
  std::size_t Size() const { return values_.size(); }
  const std::vector<double>& Values() const { return values_; }

  // The value below which the share `q` (0..1) of the samples lies, the nearest sample.
  double Quantile(double q) const {
    if (values_.empty()) return 0;
    std::vector<double> sorted = values_;
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5)];
  }
  double Median() const { return Quantile(0.5); }

  // "median (quartile-quartile)" with `digits` decimals.
  std::string Text(int digits = 1) const {
    char text[96];
    std::snprintf(text, sizeof text, "%.*f (%.*f-%.*f)", digits, Median(), digits, Quantile(0.25),
                  digits, Quantile(0.75));
    return text;
  }

  // The ratios of the samples of this figure to those of `base` taken in the same rounds.
  Samples RatiosTo(const Samples& base) const {
    Samples ratios;
    for (std::size_t i = 0; i < std::min(values_.size(), base.values_.size()); ++i)
      if (base.values_[i] > 0) ratios.Add(values_[i] / base.values_[i]);
    return ratios;
  }

 private:
  std::vector<double> values_;
};
