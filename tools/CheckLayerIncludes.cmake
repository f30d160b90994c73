# Fails when a file of a lower folder of the engine layer includes a header of a folder above it.
#   cmake -DENGINE_DIR=<engine folder> -DLOWER=world -DUPPER=ui -P tools/CheckLayerIncludes.cmake
# UPPER may list several folders (ui;other). An include is resolved as the compiler would: beside the
# including file first, then from the engine's include root; only headers that exist count, so a system
# header of the same name is never taken for one of ours.
cmake_minimum_required(VERSION 3.25)

foreach(Var ENGINE_DIR LOWER UPPER)
    if(NOT DEFINED ${Var})
        message(FATAL_ERROR "CheckLayerIncludes: ${Var} is not set")
    endif()
endforeach()
get_filename_component(EngineDir "${ENGINE_DIR}" REALPATH)
if(NOT IS_DIRECTORY "${EngineDir}/${LOWER}")
    message(FATAL_ERROR "CheckLayerIncludes: no folder ${EngineDir}/${LOWER}")
endif()

file(GLOB_RECURSE Files "${EngineDir}/${LOWER}/*.h" "${EngineDir}/${LOWER}/*.cpp")
set(Violations "")
foreach(File IN LISTS Files)
    file(STRINGS "${File}" Lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    get_filename_component(FileDir "${File}" DIRECTORY)
    foreach(Line IN LISTS Lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" Included "${Line}")
        set(Resolved "")
        foreach(Base "${FileDir}" "${EngineDir}")
            if(NOT Resolved AND EXISTS "${Base}/${Included}")
                get_filename_component(Resolved "${Base}/${Included}" REALPATH)
            endif()
        endforeach()
        foreach(Upper IN LISTS UPPER)
            string(FIND "${Resolved}" "${EngineDir}/${Upper}/" Where)
            if(Where EQUAL 0)
                file(RELATIVE_PATH Where "${EngineDir}" "${File}")
                string(APPEND Violations "  ${Where} includes \"${Included}\"\n")
            endif()
        endforeach()
    endforeach()
endforeach()

if(Violations)
    message(FATAL_ERROR "engine/${LOWER} must not include engine/${UPPER}:\n${Violations}")
endif()
message(STATUS "engine/${LOWER} includes nothing from engine/${UPPER}")
