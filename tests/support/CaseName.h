#pragma once

#include <gtest/gtest.h>
#include <string>

// Names a case of a parameterised test after its printed value, so that the name reads as the case and
// stays the same from build to build (a test can be picked by name).
struct ReadableCaseName {
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return sanitized(::testing::PrintToString(info.param), info.index);
    }
    static std::string sanitized(const std::string& printed, size_t index);
};
