// Compiled only to build the tests' precompiled headers.
