// CMake needs a source file in the target that builds the precompiled header.
