#pragma once
// Names each case of a table in test listings after the case's `name`.

#include <gtest/gtest.h>

#include <string>

struct CaseName
{
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case> &info) const
    {
        return info.param.name;
    }
};
