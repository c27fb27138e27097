#pragma once
// The functions whose lanes pay on AVX2 are built twice, for AVX2 and for the baseline,
// and the loader picks one by the processor (an ifunc). Both copies do the same IEEE
// arithmetic lane by lane, so either gives the same bits. Where there is no AVX2 to pick
// (another architecture, an object format without ifuncs) and in the build with
// QV_SEM_CLONES, which tests the baseline copy alone, only the baseline exists.
#if defined(__has_attribute) && !defined(QV_SEM_CLONES)
#if __has_attribute(target_clones) && (defined(__x86_64__) || defined(__i386__)) && defined(__ELF__)
#define QV_COM_CLONES 1
#endif
#endif

#ifdef QV_COM_CLONES
#define QV_CLONADA_PARA_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define QV_CLONADA_PARA_AVX2
#endif
