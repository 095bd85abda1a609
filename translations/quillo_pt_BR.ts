<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AddCredit</name>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)！</source>
        <translation>A recarga não foi concluída. Verifique se você terminou o pagamento (ou fale com o suporte).</translation>
    </message>
    <message>
        <source>等待充值結果...</source>
        <translation>Aguardando o resultado da recarga…</translation>
    </message>
    <message>
        <source>充值成功！</source>
        <translation>Recarga concluída!</translation>
    </message>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)!</source>
        <translation>A recarga não foi concluída. Verifique se você terminou o pagamento (ou fale com o suporte).</translation>
    </message>
</context>
<context>
    <name>AddCreditPanel</name>
    <message>
        <source>Add credit</source>
        <translation>Adicionar crédito</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Saldo: %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>Escolha um valor</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>No momento não há valores de recarga disponíveis.</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>Pagar com</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>Escolha um valor primeiro.</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>No momento não há forma de pagamento disponível.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>BannerSection</name>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
</context>
<context>
    <name>CartPanel</name>
    <message>
        <source>Collection</source>
        <translation>Coleção</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Carrinho</translation>
    </message>
    <message>
        <source>Remove selected from cart</source>
        <translation>Remover selecionados do carrinho</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Pronto para instalar</translation>
    </message>
    <message>
        <source>Other games on this device</source>
        <translation>Outros jogos neste dispositivo</translation>
    </message>
    <message>
        <source>Install selected</source>
        <translation>Instalar selecionados</translation>
    </message>
    <message>
        <source>Uninstall selected</source>
        <translation>Desinstalar selecionados</translation>
    </message>
    <message>
        <source>Remove other games&apos; files</source>
        <translation>Remover arquivos de outros jogos</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Não foi possível acessar a loja. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>You have no games yet.</source>
        <translation>Você ainda não tem jogos.</translation>
    </message>
    <message>
        <source>Your cart is empty.</source>
        <translation>Seu carrinho está vazio.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Adicionar crédito</translation>
    </message>
    <message>
        <source>Delete from cart Success</source>
        <translation>Removido do carrinho.</translation>
    </message>
    <message>
        <source>The purchase was not completed.</source>
        <translation>A compra não foi concluída.</translation>
    </message>
    <message>
        <source>USAGE : %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>已選 %1 樣商品</source>
        <translation>%1 selecionados</translation>
    </message>
</context>
<context>
    <name>CountryBox</name>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Hide password</source>
        <translation>Ocultar senha</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar senha</translation>
    </message>
</context>
<context>
    <name>HomeBox</name>
    <message>
        <source>可遊玩正式版</source>
        <translation>Versão completa disponível</translation>
    </message>
</context>
<context>
    <name>HomeCard</name>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
</context>
<context>
    <name>HomeCoverCard</name>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Balance %1</source>
        <translation>Saldo: %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>The store&apos;s front page is on its way.</source>
        <translation>A página inicial da loja está carregando.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>InfoPopup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>LanguageReminder</name>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
</context>
<context>
    <name>LoginPanel</name>
    <message>
        <source>Forgot password?</source>
        <translation>Esqueceu a senha?</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Termos</translation>
    </message>
</context>
<context>
    <name>NewsPanel</name>
    <message>
        <source>News</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palavras-chave</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Não foi possível acessar a loja. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>No news matches these words.</source>
        <translation>Nenhuma novidade corresponde a essas palavras.</translation>
    </message>
    <message>
        <source>Search the store&apos;s news.</source>
        <translation>Pesquise as novidades da loja.</translation>
    </message>
</context>
<context>
    <name>PanelLauncher</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Carrinho</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
</context>
<context>
    <name>PayBillDialog</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Your gift</source>
        <translation>Sua contribuição</translation>
    </message>
    <message>
        <source>Left after</source>
        <translation>Saldo depois</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Pagar</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Adicionar crédito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Leitor</translation>
    </message>
    <message>
        <source>Copy user ID</source>
        <translation>Copiar ID de usuário</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Saldo: %1</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Adicionar crédito</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apelido</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>Histórico de recargas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>修改成功</source>
        <translation>Salvo.</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID copiado para a área de transferência.</translation>
    </message>
</context>
<context>
    <name>ResetPasswordPanel</name>
    <message>
        <source>Reset password</source>
        <translation>Redefinir senha</translation>
    </message>
    <message>
        <source>Type the address of your account. We will mail you a link to choose a new password.</source>
        <translation>Digite o e-mail da sua conta. Enviaremos um link para você escolher uma nova senha.</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Não foi possível acessar a loja. Tente de novo em instantes.</translation>
    </message>
    <message>
        <source>No web browser could open this page.</source>
        <translation>Nenhum navegador conseguiu abrir esta página.</translation>
    </message>
</context>
<context>
    <name>SearchContentRow</name>
    <message>
        <source>Selected</source>
        <translation>Selecionado</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Buscar &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Adicionar ao carrinho</translation>
    </message>
    <message>
        <source>In cart</source>
        <translation>No carrinho</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>Remover do carrinho</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>Jogar demo</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palavras-chave</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Não foi possível acessar a loja. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>No games match these words.</source>
        <translation>Nenhum jogo corresponde a essas palavras.</translation>
    </message>
    <message>
        <source>Type a few words and press Enter.</source>
        <translation>Digite algumas palavras e pressione Enter.</translation>
    </message>
</context>
<context>
    <name>ShopBox</name>
    <message>
        <source>正式版</source>
        <translation>Versão completa</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>Título desconhecido</translation>
    </message>
</context>
<context>
    <name>ShopCard</name>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
</context>
<context>
    <name>ShowcaseSection</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>Nada por aqui ainda.</translation>
    </message>
</context>
<context>
    <name>SignUp</name>
    <message>
        <source>An account with this email address exists already.</source>
        <translation>Já existe uma conta com este e-mail.</translation>
    </message>
</context>
<context>
    <name>SignUpPanel</name>
    <message>
        <source>Type the password again</source>
        <translation>Digite a senha novamente</translation>
    </message>
</context>
<context>
    <name>SpaceDisplayManager</name>
    <message>
        <source>空間充足</source>
        <translation>Espaço suficiente</translation>
    </message>
    <message>
        <source>空間已滿</source>
        <translation>Espaço cheio</translation>
    </message>
</context>
<context>
    <name>StoreActionBar</name>
    <message>
        <source>Play trial</source>
        <translation>Jogar demo</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Remove from wish list</source>
        <translation>Remover da lista de desejos</translation>
    </message>
    <message>
        <source>Add to wish list</source>
        <translation>Adicionar à lista de desejos</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>Remover do carrinho</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Adicionar ao carrinho</translation>
    </message>
    <message>
        <source>Buy for %1</source>
        <translation>Comprar por %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Edit your comment</source>
        <translation>Editar seu comentário</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Deixar um comentário</translation>
    </message>
</context>
<context>
    <name>StoreCommentRow</name>
    <message>
        <source>Thumb up</source>
        <translation>Curtir</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>Não curtir</translation>
    </message>
</context>
<context>
    <name>StoreLaunch</name>
    <message>
        <source>The game&apos;s package cannot be opened. Download it again.</source>
        <translation>Não foi possível abrir o arquivo do jogo. Baixe-o novamente.</translation>
    </message>
</context>
<context>
    <name>StoreOverlays</name>
    <message>
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Seu saldo</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>After purchase</source>
        <translation>Após a compra</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Adicionar crédito</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Your comment</source>
        <translation>Seu comentário</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Deixar um comentário</translation>
    </message>
    <message>
        <source>Thumb up</source>
        <translation>Curtir</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>Não curtir</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>StorePanel</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Avaliação: %1</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Idiomas: %1</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>No comments yet.</source>
        <translation>Ainda não há comentários.</translation>
    </message>
    <message>
        <source>%1 and other %2 languages</source>
        <translation>%1 e outros %2 idiomas</translation>
    </message>
    <message>
        <source>Please give a thumb up or thumb down.</source>
        <translation>Dê um polegar para cima ou para baixo.</translation>
    </message>
    <message>
        <source>Leave comment success</source>
        <translation>Comentário enviado.</translation>
    </message>
    <message>
        <source>Failed to purchase, already in collections.</source>
        <translation>Não é possível comprar: já está na sua coleção.</translation>
    </message>
    <message>
        <source>Add into Cart</source>
        <translation>Adicionado ao carrinho.</translation>
    </message>
    <message>
        <source>Delete store from cart</source>
        <translation>Removido do carrinho.</translation>
    </message>
    <message>
        <source>Purchase Success</source>
        <translation>Compra concluída.</translation>
    </message>
    <message>
        <source>Add to WishList Success</source>
        <translation>Adicionado à lista de desejos.</translation>
    </message>
    <message>
        <source>Delete from WishList Success</source>
        <translation>Removido da lista de desejos.</translation>
    </message>
    <message>
        <source>Launch %1</source>
        <translation>Iniciando %1</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>Unknown Author</source>
        <translation>Autor desconhecido</translation>
    </message>
    <message>
        <source>Unknown Company</source>
        <translation>Editora desconhecida</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>VelAddCreditPanel</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Adicionar crédito</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Saldo: %1</translation>
    </message>
    <message>
        <source>Adds %1</source>
        <translation>Adiciona %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>Escolha um valor</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>No momento não há valores de recarga disponíveis.</translation>
    </message>
    <message>
        <source>credit for</source>
        <translation>créditos por</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>Pagar com</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>Escolha um valor primeiro.</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>No momento não há forma de pagamento disponível.</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>Parar de esperar</translation>
    </message>
</context>
<context>
    <name>VelAvatar</name>
    <message>
        <source>Your picture</source>
        <translation>Sua foto</translation>
    </message>
</context>
<context>
    <name>VelGamePanel</name>
    <message>
        <source>No games yet: the games you buy are listed here.</source>
        <translation>Nenhum jogo ainda: os jogos que você comprar aparecem aqui.</translation>
    </message>
    <message>
        <source>Delete the downloaded game from this device?</source>
        <translation>Excluir o jogo baixado deste dispositivo?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>VelHomePanel</name>
    <message>
        <source>No games yet</source>
        <translation>Nenhum jogo ainda</translation>
    </message>
</context>
<context>
    <name>VelLauncher</name>
    <message>
        <source>Store</source>
        <translation>Loja</translation>
    </message>
    <message>
        <source>My games</source>
        <translation>Meus jogos</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
</context>
<context>
    <name>VelLoginPanel</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Esqueceu a senha?</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Termos</translation>
    </message>
</context>
<context>
    <name>VelProfilePanel</name>
    <message>
        <source>Copy my id</source>
        <translation>Copiar meu ID</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Adicionar crédito</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>Histórico de recargas</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID copiado para a área de transferência.</translation>
    </message>
</context>
<context>
    <name>VelResetPasswordPanel</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Redefinir senha</translation>
    </message>
    <message>
        <source>Send reset mail</source>
        <translation>Enviar e-mail de redefinição</translation>
    </message>
</context>
<context>
    <name>VelSignUpPanel</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Confirme a senha</translation>
    </message>
</context>
<context>
    <name>VelSpaceDisplay</name>
    <message>
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
</context>
<context>
    <name>VelStorePanel</name>
    <message>
        <source>Owned</source>
        <translation>Adquirido</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>Jogar demo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Donate again</source>
        <translation>Apoiar de novo</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Apoiar</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editora</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Lançamento</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Your balance is below the price of %1: add credit first.</source>
        <translation>Seu saldo é menor que o preço de %1: adicione crédito primeiro.</translation>
    </message>
    <message>
        <source>Enter the amount as a number.</source>
        <translation>Digite o valor em números.</translation>
    </message>
    <message>
        <source>The amount is below the price of %1.</source>
        <translation>O valor é menor que o preço de %1.</translation>
    </message>
    <message>
        <source>The amount is more than your balance.</source>
        <translation>O valor é maior que o seu saldo.</translation>
    </message>
    <message>
        <source>Enter a whole amount, without a fraction.</source>
        <translation>Digite um valor inteiro, sem centavos.</translation>
    </message>
    <message>
        <source>The order was not accepted.</source>
        <translation>O pedido não foi aceito.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Co-author</source>
        <translation>Coautor</translation>
    </message>
    <message>
        <source>*已經打賞或購買此作品，可以遊玩正式版本。如果想再打賞，可透過再次打賞按鈕，支持作家。</source>
        <translation>*Você já apoiou ou comprou esta obra e pode jogar a versão completa. Para apoiar o autor de novo, use o botão de doar novamente.</translation>
    </message>
    <message>
        <source>*打賞或購買此作品，可以遊玩正式版本。</source>
        <translation>*Apoie ou compre esta obra para jogar a versão completa.</translation>
    </message>
    <message>
        <source>遊玩正式版</source>
        <translation>Jogar a versão completa</translation>
    </message>
    <message>
        <source>下載正式版</source>
        <translation>Baixar a versão completa</translation>
    </message>
    <message>
        <source>遊玩試玩版</source>
        <translation>Jogar a demo</translation>
    </message>
    <message>
        <source>下載試玩版</source>
        <translation>Baixar a demo</translation>
    </message>
    <message>
        <source>No Available Language!</source>
        <translation>Nenhum idioma disponível!</translation>
    </message>
    <message>
        <source>%1 及其他 %2 個語言</source>
        <translation>%1 e mais %2</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>Título desconhecido</translation>
    </message>
    <message>
        <source>No Introduction Available</source>
        <translation>Nenhuma apresentação disponível</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>VelTopBar</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>WebViewPage</name>
    <message>
        <source>Payment</source>
        <translation>Pagamento</translation>
    </message>
</context>
</TS>
