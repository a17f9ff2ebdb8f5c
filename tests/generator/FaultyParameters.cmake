# Runs the forwarder generator on an interface with one faulty parameter at a time, and expects it
# to stop with the header, the interface and the operation named, and to write no adapter.
# cmake -DPYTHON=... -DGENERATOR=... -DWORK=folder -P FaultyParameters.cmake

set(cases
    "int|has no name"
    "const KOVListValKOVUnicodeString&|has no name"
    "std::string|has no name"
    "void (*callback)(int)|is a function pointer")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 parameter)
  list(GET parts 1 fault)
  file(REMOVE_RECURSE ${WORK})
  file(WRITE ${WORK}/include/KOVFaulty.h
       "class KOVIFaulty : public KOVBaseUnknown {\n  KOV_INTERFACE(KOVIFaulty, KOVBaseUnknown);\n\n"
       " public:\n  virtual HRESULT Count(int& count) const = 0;\n"
       "  virtual HRESULT Take(${parameter}) = 0;\n};\n")
  execute_process(COMMAND ${PYTHON} ${GENERATOR} ${WORK}/out ${WORK}/include/KOVFaulty.h
                  RESULT_VARIABLE result ERROR_VARIABLE error)
  set(expected "KOVFaulty.h: in the interface KOVIFaulty, the operation Take: the parameter '.+' ${fault}")
  if(result EQUAL 0 OR NOT error MATCHES "${expected}" OR EXISTS ${WORK}/out/ties/KOVIFaulty.h)
    message(FATAL_ERROR "For the parameter '${parameter}' the generator answered ${result}: ${error}")
  endif()
endforeach()
