# Every module is an OBJECT library so that the static registrations in its sources (classes, structures,
# delegate signatures, the game module itself) are always linked; executables list the modules they need and
# the closure of their dependencies is linked for them.

set(VM_WARNING_FLAGS -Wall -Wextra)
if(VM_WARNINGS_AS_ERRORS)
    list(APPEND VM_WARNING_FLAGS -Werror)
endif()

# vm_add_module(<Name> DIR <dir> [DEPS <module>...])
# Sources: <dir>/Private/**.cpp and public headers under <dir>/Public; a game module without that split
# (Source/<Game>) keeps headers beside sources and is included from its own root. Sources under a Private/Windows/
# or Private/Posix/ folder are the platform's own: only the target platform's are built.
function(vm_add_module NAME)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    if(EXISTS "${ARG_DIR}/Private")
        file(GLOB_RECURSE SOURCES CONFIGURE_DEPENDS "${ARG_DIR}/Private/*.cpp")
        if(WIN32)
            list(FILTER SOURCES EXCLUDE REGEX "/Private/Posix/")
        else()
            list(FILTER SOURCES EXCLUDE REGEX "/Private/Windows/")
        endif()
        set(PUBLIC_DIR "${ARG_DIR}/Public")
        set(PRIVATE_DIR "${ARG_DIR}/Private")
    else()
        file(GLOB_RECURSE SOURCES CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
        set(PUBLIC_DIR "${ARG_DIR}")
        set(PRIVATE_DIR "${ARG_DIR}")
    endif()
    add_library(${NAME} OBJECT ${SOURCES})
    target_include_directories(${NAME} PUBLIC "${PUBLIC_DIR}" PRIVATE "${PRIVATE_DIR}")
    target_compile_options(${NAME} PRIVATE ${VM_WARNING_FLAGS})
    target_compile_features(${NAME} PUBLIC cxx_std_20)
    foreach(DEP IN LISTS ARG_DEPS)
        target_link_libraries(${NAME} PUBLIC ${DEP})
    endforeach()
    set_property(TARGET ${NAME} PROPERTY VM_MODULE_DEPS ${ARG_DEPS})
endfunction()

function(_vm_collect_modules OUT)
    set(RESULT "")
    set(PENDING ${ARGN})
    while(PENDING)
        list(POP_FRONT PENDING CURRENT)
        if(NOT CURRENT IN_LIST RESULT)
            list(APPEND RESULT ${CURRENT})
            get_property(DEPS TARGET ${CURRENT} PROPERTY VM_MODULE_DEPS)
            list(APPEND PENDING ${DEPS})
        endif()
    endwhile()
    set(${OUT} ${RESULT} PARENT_SCOPE)
endfunction()

# Links the objects of the given modules and of everything they depend on into an executable.
function(vm_link_modules TARGET)
    _vm_collect_modules(ALL_MODULES ${ARGN})
    foreach(MODULE IN LISTS ALL_MODULES)
        target_link_libraries(${TARGET} PRIVATE ${MODULE})
        target_sources(${TARGET} PRIVATE $<TARGET_OBJECTS:${MODULE}>)
    endforeach()
    find_package(Threads REQUIRED)
    target_link_libraries(${TARGET} PRIVATE Threads::Threads)
    if(WIN32)
        # The desktop's accessibility settings (SystemParametersInfoW).
        target_link_libraries(${TARGET} PRIVATE user32)
    endif()
endfunction()

# vm_add_test(<Name> DIR <dir> MODULES <module>...): one test binary per folder of tests. Tests under a Posix/ or
# Windows/ folder use that platform's own interfaces and are built for it only.
function(vm_add_test NAME)
    cmake_parse_arguments(ARG "" "DIR" "MODULES" ${ARGN})
    file(GLOB_RECURSE SOURCES CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
    if(WIN32)
        list(FILTER SOURCES EXCLUDE REGEX "/Posix/")
    else()
        list(FILTER SOURCES EXCLUDE REGEX "/Windows/")
    endif()
    add_executable(${NAME} ${SOURCES})
    target_compile_options(${NAME} PRIVATE ${VM_WARNING_FLAGS})
    target_include_directories(${NAME} PRIVATE "${ARG_DIR}" "${CMAKE_SOURCE_DIR}/Tests/Support")
    vm_link_modules(${NAME} ${ARG_MODULES})
    target_link_libraries(${NAME} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
    # Discovery runs each binary once, under wine in the Windows build: allow it more than the default 5 s.
    gtest_discover_tests(${NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
                         PROPERTIES ENVIRONMENT "VM_PROJECT_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# vm_add_benchmark(<Name> SOURCES <file>... MODULES <module>...): a Google Benchmark program.
function(vm_add_benchmark NAME)
    cmake_parse_arguments(ARG "" "" "SOURCES;MODULES" ${ARGN})
    add_executable(${NAME} ${ARG_SOURCES})
    target_compile_options(${NAME} PRIVATE ${VM_WARNING_FLAGS})
    target_include_directories(${NAME} PRIVATE "${CMAKE_SOURCE_DIR}/Tests/Support")
    vm_link_modules(${NAME} ${ARG_MODULES})
    target_link_libraries(${NAME} PRIVATE benchmark::benchmark)
    set_target_properties(${NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/Benchmarks")
endfunction()

# vm_add_fuzzer(<Name> SOURCES <file>... MODULES <module>...): a libFuzzer target (clang, the fuzz and asan
# presets, whose modules are built with -fsanitize=fuzzer-no-link). It lands in <build>/Fuzz; VM_SOURCE_DIR names
# the checkout so a target can read the project's own Content/ and Config/.
function(vm_add_fuzzer NAME)
    cmake_parse_arguments(ARG "" "" "SOURCES;MODULES" ${ARGN})
    add_executable(${NAME} ${ARG_SOURCES})
    target_compile_options(${NAME} PRIVATE ${VM_WARNING_FLAGS})
    target_compile_definitions(${NAME} PRIVATE VM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    target_include_directories(${NAME} PRIVATE "${CMAKE_SOURCE_DIR}/Tests/Fuzz/Support" "${CMAKE_SOURCE_DIR}/Tests/Support")
    vm_link_modules(${NAME} ${ARG_MODULES})
    target_link_options(${NAME} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/Fuzz")
endfunction()
