# switchyard_module(NAME): a static library from every source under src/NAME.
function(switchyard_module name)
    file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
    if(NOT _srcs)
        # A folder with headers only still needs a target that others can link.
        set(_srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    add_library(${name} STATIC ${_srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE ${SWITCHYARD_WARNINGS})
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
    # A folder's tests link its own module and those below it, so a later module's work in progress
    # does not hold up the tests of the layers under it.
    if(TARGET ${name})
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

# Links every module library whole into an executable: types register themselves from static
# initialisers, which the linker would otherwise drop from a static library.
# With a second argument, only the modules up to that one (in layer order) are linked.
function(switchyard_link_game target)
    set(_top ${SWITCHYARD_TOP_MODULE})
    if(ARGC GREATER 1)
        set(_top ${ARGV1})
    endif()
    set(_whole "")
    foreach(mod ${SWITCHYARD_MODULES})
        list(APPEND _whole $<TARGET_FILE:${mod}>)
        if(mod STREQUAL _top)
            break()
        endif()
    endforeach()
    target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${_whole} -Wl,--no-whole-archive ${_top})
endfunction()
