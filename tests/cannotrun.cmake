# Stands in for a test whose tools are not installed: fails, saying what to install.
#   cmake -DTEST=NAME -DMISSING=WHAT -P cannotrun.cmake
message(FATAL_ERROR "${TEST} cannot run here: it needs ${MISSING}. "
    "tools/test installs everything the tests need (tools/install-deps --test).")
