// Host of the precompiled GoogleTest header that every test target reuses:
// the header is compiled with this target's flags, the test flags.
