# BRISKLO_SANITIZERS: every target of ours built with AddressSanitizer (leak checks included) and
# UndefinedBehaviorSanitizer, stopping at the first fault. Every program of such a build carries
# the sanitizers' options and suppressions itself (SanitizerDefaults.cpp), so ctest, a test that
# starts brisklo-clean and a run by hand all check alike.
# BRISKLO_FUZZING: the fuzz targets in tests/fuzz become libFuzzer programs, and every target is
# built with the coverage they steer by (clang only).
# scripts/test-sanitized.sh makes a build with both.
option(BRISKLO_SANITIZERS "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(BRISKLO_FUZZING "Build the fuzz targets with libFuzzer (clang)" OFF)
add_library(brisklo_sanitizers INTERFACE)
target_link_libraries(brisklo_build_flags INTERFACE brisklo_sanitizers)

if(BRISKLO_FUZZING)
    target_compile_options(brisklo_sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(BRISKLO_SANITIZERS)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(brisklo_sanitizers INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_link_options(brisklo_sanitizers INTERFACE ${sanitizers})
    target_sources(brisklo_sanitizers INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp>)
endif()
