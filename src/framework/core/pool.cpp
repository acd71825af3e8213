/*
 * Holds the run-local Pool and hands out a reference to it.
 */
#include "framework/core/pool.h"

#include "platform/core/engine.h"

namespace {
platform::RunLocal<Pool> instance;
}

Pool& Pool::Inst() { return *instance; }
