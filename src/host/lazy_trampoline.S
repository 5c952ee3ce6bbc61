# The common path of the first call through a lazily linked symbol's stub
# (see lazy_library.h). On entry r10 holds the stub table and r11d the
# symbol's index; the argument registers still hold the caller's arguments
# (rax the vector register count of a variadic call). They are saved, the
# symbol is resolved, and the call goes on to it as if made directly. The
# frame is described for the unwinder, so that a not-available error raised
# by the resolver unwinds to the caller.
	.section .note.GNU-stack,"",@progbits
	.text
	.globl plexa_lazy_resolve
	.hidden plexa_lazy_resolve
	.type plexa_lazy_resolve, @function
plexa_lazy_resolve:
	.cfi_startproc
	pushq %rbp
	.cfi_def_cfa_offset 16
	.cfi_offset %rbp, -16
	movq %rsp, %rbp
	.cfi_def_cfa_register %rbp
	pushq %rdi
	pushq %rsi
	pushq %rdx
	pushq %rcx
	pushq %r8
	pushq %r9
	pushq %rax
	subq $136, %rsp
	andq $-16, %rsp
	movaps %xmm0, 0(%rsp)
	movaps %xmm1, 16(%rsp)
	movaps %xmm2, 32(%rsp)
	movaps %xmm3, 48(%rsp)
	movaps %xmm4, 64(%rsp)
	movaps %xmm5, 80(%rsp)
	movaps %xmm6, 96(%rsp)
	movaps %xmm7, 112(%rsp)
	movq %r10, %rdi
	movl %r11d, %esi
	call plexaLazyResolve
	movq %rax, %r11
	movaps 0(%rsp), %xmm0
	movaps 16(%rsp), %xmm1
	movaps 32(%rsp), %xmm2
	movaps 48(%rsp), %xmm3
	movaps 64(%rsp), %xmm4
	movaps 80(%rsp), %xmm5
	movaps 96(%rsp), %xmm6
	movaps 112(%rsp), %xmm7
	leaq -56(%rbp), %rsp
	popq %rax
	popq %r9
	popq %r8
	popq %rcx
	popq %rdx
	popq %rsi
	popq %rdi
	popq %rbp
	.cfi_def_cfa %rsp, 8
	jmp *%r11
	.cfi_endproc
	.size plexa_lazy_resolve, .-plexa_lazy_resolve
