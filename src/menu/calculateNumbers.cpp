/*
 * Logs triangular numbers at start until the sum reaches kLastSum, exactly at n = 37 (37 * 38 / 2
 * = 703), then logs that last pair again.
 */
#include "menu/calculateNumbers.h"

#include <string>

#include "platform/core/Log.h"

void calculateNumbers::Start() {
    int n = 0;
    int sum = 0;
    while (true) {
        sum += n;
        engine::Log::Info("Levels until 640 = " + std::to_string(n) + " | Result: " + std::to_string(sum));
        if (sum >= kLastSum) break;
        ++n;
    }
    engine::Log::Info("Levels  = " + std::to_string(n) + " | Result: " + std::to_string(sum));
}
