/*
 * Test helper for the table tests: runs a callable, which must throw table::UsageError whose text
 * contains the message and has no newline.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "table.h"

// Expects call to throw a one-line table::UsageError holding message.
template <class Call> void expectUsageError(Call call, const std::string &message)
{
    SCOPED_TRACE(message);
    try {
        call();
        ADD_FAILURE() << "accepted";
    } catch (const table::UsageError &e) {
        EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
}
