# The game's modules, in the order they are declared (each after the modules it uses).
set(SWITCHYARD_MODULES "" CACHE INTERNAL "")

# The headers that nearly every source includes (the standard containers, nlohmann-json, fmt, glm and the
# engine's object, event and log headers): with SWITCHYARD_PCH they are compiled once for the modules
# (in core's target, reused by the modules above it) and once for the tests.
set(SWITCHYARD_PCH_HEADERS <algorithm> <functional> <memory> <optional> <string> <string_view>
    <unordered_map> <vector> <nlohmann/json.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
    ${CMAKE_SOURCE_DIR}/src/engine/log/log.h ${CMAKE_SOURCE_DIR}/src/engine/event/event.h
    ${CMAKE_SOURCE_DIR}/src/engine/object/ref.h ${CMAKE_SOURCE_DIR}/src/engine/object/game_object.h
    ${CMAKE_SOURCE_DIR}/src/engine/assets/type_registry.h)

# switchyard_module(NAME [DEPENDS MODULE...]): a library from every source under src/NAME that links the
# modules it names (and, through them, the ones those use).
function(switchyard_module name)
    cmake_parse_arguments(PARSE_ARGV 1 _mod "" "" "DEPENDS")
    file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
    if(NOT _srcs)
        # A folder with headers only still needs a target that others can link.
        set(_srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    if(SWITCHYARD_SHARED_MODULES)
        add_library(${name} SHARED ${_srcs})
        # One export macro for every module (none is used), so the modules can share a precompiled header.
        set_target_properties(${name} PROPERTIES DEFINE_SYMBOL SWITCHYARD_MODULE_EXPORTS)
    else()
        add_library(${name} STATIC ${_srcs})
    endif()
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE ${SWITCHYARD_WARNINGS})
    if(SWITCHYARD_PCH)
        # The engine builds its own (it alone sees the platform libraries' flags); every module above
        # it shares the one of core, whose flags they all have.
        if(name STREQUAL "engine" OR name STREQUAL "core")
            target_precompile_headers(${name} PRIVATE ${SWITCHYARD_PCH_HEADERS})
        else()
            target_precompile_headers(${name} REUSE_FROM core)
        endif()
    endif()
    # The module and every module it uses, each once, those used first.
    set(_closure "")
    foreach(dep ${_mod_DEPENDS})
        if(NOT TARGET ${dep})
            message(FATAL_ERROR "Module ${name} uses ${dep}, which is not declared before it")
        endif()
        target_link_libraries(${name} PUBLIC ${dep})
        get_property(_dep_closure GLOBAL PROPERTY SWITCHYARD_CLOSURE_${dep})
        list(APPEND _closure ${_dep_closure})
    endforeach()
    list(APPEND _closure ${name})
    list(REMOVE_DUPLICATES _closure)
    # Keep declaration order, so a module always comes after those it uses.
    set(_ordered "")
    foreach(mod ${SWITCHYARD_MODULES} ${name})
        if(mod IN_LIST _closure)
            list(APPEND _ordered ${mod})
        endif()
    endforeach()
    set_property(GLOBAL PROPERTY SWITCHYARD_CLOSURE_${name} ${_ordered})
    set(SWITCHYARD_MODULES ${SWITCHYARD_MODULES} ${name} CACHE INTERNAL "")
endfunction()

# A folder under src/ that has no switchyard_module line yet (new work merged before its line) is still
# built, on top of all declared modules, so nothing is silently left out; the warning asks for its line.
function(switchyard_add_undeclared_modules)
    file(GLOB _entries LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/*)
    foreach(entry ${_entries})
        if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${entry} AND NOT TARGET ${entry})
            message(WARNING "src/${entry} has no module line: add "
                            "switchyard_module(${entry} DEPENDS ...) to CMakeLists.txt")
            switchyard_module(${entry} DEPENDS ${SWITCHYARD_MODULES})
        endif()
    endforeach()
endfunction()

# The module layers, checked before any module compiles: a source that includes a header of a module
# its module does not use fails the build (shared-library modules would otherwise link such a use
# silently, through the executable that loads both).
function(switchyard_check_module_layers)
    set(_layers "set(SWITCHYARD_LAYER_MODULES ${SWITCHYARD_MODULES})\n")
    foreach(mod ${SWITCHYARD_MODULES})
        get_property(_closure GLOBAL PROPERTY SWITCHYARD_CLOSURE_${mod})
        string(APPEND _layers "set(SWITCHYARD_LAYER_USES_${mod} ${_closure})\n")
    endforeach()
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/module_layers.cmake CONTENT "${_layers}")
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp)
    add_custom_command(
        OUTPUT ${CMAKE_BINARY_DIR}/module_layers.stamp
        COMMAND ${CMAKE_COMMAND} -DLAYERS=${CMAKE_BINARY_DIR}/module_layers.cmake
                -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DSTAMP=${CMAKE_BINARY_DIR}/module_layers.stamp
                -P ${CMAKE_SOURCE_DIR}/cmake/check_module_layers.cmake
        DEPENDS ${_sources} ${CMAKE_BINARY_DIR}/module_layers.cmake
                ${CMAKE_SOURCE_DIR}/cmake/check_module_layers.cmake
        COMMENT "Checking the module layers"
        VERBATIM)
    add_custom_target(module_layers DEPENDS ${CMAKE_BINARY_DIR}/module_layers.stamp)
    foreach(mod ${SWITCHYARD_MODULES})
        add_dependencies(${mod} module_layers)
    endforeach()
endfunction()

# switchyard_test_folder(NAME): one GoogleTest executable from every source under tests/NAME.
function(switchyard_test_folder name)
    file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp)
    if(NOT _srcs)
        return()
    endif()
    add_executable(test_${name} ${_srcs})
    target_compile_options(test_${name} PRIVATE ${SWITCHYARD_WARNINGS})
    target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(test_${name} PRIVATE testsupport GTest::gtest GTest::gmock)
    if(SWITCHYARD_PCH)
        target_precompile_headers(test_${name} REUSE_FROM testsupport)
    endif()
    # A folder's tests link its own module and the modules it uses, so a later module's work in progress
    # does not hold up the tests of the modules under it.
    # Folders whose tests boot the shipped scenes (listed in SWITCHYARD_WHOLE_GAME_TESTS) link the whole
    # game, since those scenes hold components of every module.
    if(TARGET ${name} AND NOT name IN_LIST SWITCHYARD_WHOLE_GAME_TESTS)
        switchyard_link_game(test_${name} ${name})
    else()
        switchyard_link_game(test_${name})
    endif()
    target_compile_definitions(test_${name} PRIVATE SWITCHYARD_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        SWITCHYARD_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
        SWITCHYARD_BINARY_DIR="${CMAKE_BINARY_DIR}")
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 600
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

# Links module libraries into an executable: every module, or with a second argument that module and the
# modules it uses. Types register themselves from static initialisers, so each module must be linked in
# whole: a static library as a whole archive (the linker would otherwise drop those objects), a shared
# library even where the executable names none of its symbols.
function(switchyard_link_game target)
    if(ARGC GREATER 1)
        get_property(_mods GLOBAL PROPERTY SWITCHYARD_CLOSURE_${ARGV1})
    else()
        set(_mods ${SWITCHYARD_MODULES})
    endif()
    if(SWITCHYARD_SHARED_MODULES)
        target_link_libraries(${target} PRIVATE -Wl,--push-state,--no-as-needed ${_mods} -Wl,--pop-state)
    else()
        set(_whole "")
        foreach(mod ${_mods})
            list(APPEND _whole $<TARGET_FILE:${mod}>)
        endforeach()
        target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${_whole} -Wl,--no-whole-archive ${_mods})
    endif()
endfunction()
