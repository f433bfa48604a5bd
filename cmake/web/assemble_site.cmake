# Run as a script, with the folders `source`, `program` and `site`.
file(GLOB stale ${site}/*)
if(stale)
    file(REMOVE_RECURSE ${stale})
endif()

file(COPY ${program}/quorvel.js ${program}/quorvel.wasm ${source}/src/runtime/host/web/browser.js
          ${source}/assets/icon/ ${source}/assets/pages/
     DESTINATION ${site})
file(COPY ${source}/assets/fonts DESTINATION ${site}/assets)

# The page asks for every file by this version, so that no cache mixes the files of two builds.
file(GLOB_RECURSE files ${site}/*)
foreach(file IN LISTS files)
    file(MD5 ${file} digest)
    string(MD5 version "${version}${digest}")
endforeach()
string(SUBSTRING ${version} 0 10 version)

file(SIZE ${site}/quorvel.wasm program_size)
configure_file(${source}/src/app/web/index.html ${site}/index.html @ONLY)
