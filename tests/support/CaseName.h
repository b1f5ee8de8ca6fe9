#pragma once

#include <gtest/gtest.h>

#include <string>

// The name generator of a parameterised suite whose cases carry a `name` (letters, digits and '_'):
// INSTANTIATE_TEST_SUITE_P(Cases, Suite, ::testing::Values(...), CaseName()) names each case
// Cases/Suite.Test/<name>, the same in every build.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};
