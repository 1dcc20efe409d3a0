# cmake -DREADELF=... -DPROGRAMS="a;b" -P check-run-path.cmake: no program names a run path that
# makes the loader look in the working folder (an empty or relative entry).
foreach(program IN LISTS PROGRAMS)
    execute_process(COMMAND ${READELF} -d ${program} OUTPUT_VARIABLE dynamic
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "R(UN)?PATH\\)[^[]*\\[[^]]*\\]" paths "${dynamic}")
    foreach(path IN LISTS paths)
        string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" entries "${path}")
        string(REPLACE ":" ";" entries "${entries}")
        foreach(entry IN LISTS entries)
            if(NOT entry MATCHES "^(/|\\$ORIGIN)")
                message(FATAL_ERROR "${program}: the run path [${path}] has the entry '${entry}'")
            endif()
        endforeach()
    endforeach()
endforeach()
