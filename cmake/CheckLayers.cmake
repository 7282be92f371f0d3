# Fails the build when a layer includes a header of a layer above it. Run with -DSOURCE=<src> -DSTAMP=<file>.

function(check_layer layer allowed)
    file(GLOB_RECURSE files ${SOURCE}/${layer}/*.h ${SOURCE}/${layer}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${file} includes REGEX "^#include \"")
        list(FILTER includes EXCLUDE REGEX "^#include \"(${allowed})/[^.]")
        if(includes)
            message(FATAL_ERROR "${file}: the ${layer} may only include from ${allowed}, but has ${includes}")
        endif()
    endforeach()
endfunction()

check_layer(engine "engine")
check_layer(framework "engine|framework")
file(TOUCH ${STAMP})
