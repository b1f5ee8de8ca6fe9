#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Number texts that read and write the same on every machine: '.' as separator, whatever the locale.
class NumberText {
public:
    // The general form with at most 15 significant digits, as printf's %.15g gives it in the C locale
    // (0.15f widened to double gives 0.150000005960464, 2^-26 gives 1.49011611938477e-08).
    static void AppendGeneral15(std::string& out, double value);
    static std::string General15(double value);

    // The shortest text that reads back to the same float (0.05f gives "0.05", 25 gives "25").
    static std::string Shortest(float value);

    // An optional sign and decimal digits, within 32 bits; anything else is nothing.
    static std::optional<int> ParseInt32(std::string_view text);
    // The decimal form with a point, or the exponent form (e or E), rounded to the nearest float.
    // Only finite values within the float range parse: "nan", "inf" and 1e999 are nothing.
    static std::optional<float> ParseFloat(std::string_view text);
    // "true" or "false" in any letter case.
    static std::optional<bool> ParseBool(std::string_view text);
};

}  // namespace engine
